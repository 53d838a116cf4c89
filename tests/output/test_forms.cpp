// The two forms of printing as they open.
#include "components/RadioGroup.h"
#include "output/TFrmImprime.h"
#include "output/TFrmPatience.h"

#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <memory>

using namespace prismela;

// Opens both print forms directly, without a print command, and checks their size, place, defaults
// and icons.
class TestForms : public QObject {
    Q_OBJECT
private slots:
    void opensCentredOnTheScreen_data()
    {
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("size dialog") << false << QSize(322, 188);
        QTest::newRow("notice") << true << QSize(388, 179);
    }
    void opensCentredOnTheScreen()
    {
        QFETCH(bool, notice);
        QFETCH(QSize, clientSize);
        // Held as the common base class, so one test body serves both forms.
        std::unique_ptr<QDialog> form;
        if (notice)
            form = std::make_unique<TFrmPatience>();
        else
            form = std::make_unique<TFrmImprime>();
        form->show();
        // The frame's geometry can be relied on only once the window system has shown the window.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // size() leaves out the window frame, while the centring below is measured with it.
        QCOMPARE(form->size(), clientSize);
        const QRect screen = form->screen()->geometry();
        const QRect frame = form->frameGeometry();
        // Centres are whole pixels, so an odd difference in width can put them one apart.
        QVERIFY(std::abs(frame.center().x() - screen.center().x()) <= 1);
        QVERIFY(std::abs(frame.center().y() - screen.center().y()) <= 1);
    }

    void noticeStaysOnTop()
    {
        const TFrmPatience notice;
        QVERIFY(notice.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // The dialog is never shown here: these defaults must hold from construction.
    void sizeDialogStartsAtAQuarterPage()
    {
        const TFrmImprime dialog;
        QCOMPARE(dialog.RGTaille->ItemIndex(), 0);
        QVERIFY(dialog.BitBtn1->isDefault());
    }

    // The style's icons come with the first show, not with the form.
    void sizeDialogButtonsShowTheStyleIcons()
    {
        TFrmImprime dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // QIcon has no equality operator, so the icons are compared as 16 pixel images.
        const auto pictureOf = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
        const QIcon ok = dialog.style()->standardIcon(QStyle::SP_DialogOkButton);
        const QIcon cancel = dialog.style()->standardIcon(QStyle::SP_DialogCancelButton);
        // Without this, two missing icons would compare as equal.
        QVERIFY(!ok.isNull() && !cancel.isNull());
        QCOMPARE(pictureOf(dialog.BitBtn1->icon()), pictureOf(ok));
        QCOMPARE(pictureOf(dialog.BitBtn2->icon()), pictureOf(cancel));
    }
};

QTEST_MAIN(TestForms)
#include "test_forms.moc"
