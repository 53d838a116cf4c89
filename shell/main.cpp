#include "Application.h"

int main(int argc, char** argv)
{
    prismela::TApplication app(argc, argv);
    return 0;
}
