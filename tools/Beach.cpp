#include "Canvas.h"
#include "Pictures.h"

namespace prismela::pictures {

Picture drawPlageAdd()
{
    return Picture(480, 366, clBlack);
}

Picture drawPlageSou()
{
    return Picture(480, 366, clWhite);
}

}  // namespace prismela::pictures
