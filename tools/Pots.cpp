#include "Canvas.h"
#include "Pictures.h"

namespace prismela::pictures {

Picture drawPots()
{
    return Picture(477, 78, clWhite);
}

Picture drawDoigt()
{
    return Picture(25, 25, clWhite);
}

}  // namespace prismela::pictures
