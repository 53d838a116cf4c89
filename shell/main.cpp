#include "Application.h"
#include "StartUp.h"

int main(int argc, char** argv)
{
    prismela::InitialiserUnites();
    prismela::TApplication app(argc, argv);
    prismela::prepareApplication(app);
    return prismela::StartUp().run();
}
