#pragma once
#include "platform/Services.h"

#include <QStringList>

#include <functional>

namespace prismela::test {

// Keeps what it was asked to show, and under which title, instead of a box.
class FakeMessageBox final : public MessageBox {
public:
    void show(const QString& text) override
    {
        texts << text;
        titles << title();
    }
    QStringList texts;
    QStringList titles;
};

class FakeErrorBox final : public ErrorBox {
public:
    void show(const QString& text) override { texts << text; }
    QStringList texts;
};

// Answers as the pupil would, with the answer the test gives; no answer is
// a cancelled dialog.
class FakeFileDialog final : public FileDialog {
public:
    using Answer = std::function<QString(const QString& offered, const QString& filter)>;
    QString getOpenFileName(QWidget*, const QString& directory, const QString& filter) override
    {
        return openAnswer ? openAnswer(directory, filter) : QString();
    }
    QString getSaveFileName(QWidget*, const QString& proposed, const QString& filter) override
    {
        return saveAnswer ? saveAnswer(proposed, filter) : QString();
    }
    Answer openAnswer;
    Answer saveAnswer;
};

// A clock that reads what the test sets.
class FakeTicks final : public TickSource {
public:
    std::uint32_t GetTickCount() override { return now; }
    std::uint32_t now = 0;
};

// Every service a fake but the cursor table, which is the program's own.
using FakeServices = OwnedServices<FakeMessageBox, FakeErrorBox, FakeFileDialog, FakeTicks>;

}  // namespace prismela::test
