// The program's start-up without the banner, then its peak resident set.
#include "FirstPaint.h"
#include "StartUp.h"
#include "TDiscScreen.h"
#include "TForm1.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prismela::InitialiserUnites();
    QApplication app(argc, argv);
    prismela::prepareApplication(app);
    prismela::TForm1 form;
    if (!prismela::bench::showUntilPainted(form, *form.Disques->MPAddSous))
        return 1;
    std::printf("%ld\n", prismela::bench::peakResidentKiB());
    return 0;
}
