#include "Canvas.h"
#include "Pictures.h"

namespace prismela::pictures {

Picture drawClown()
{
    return Picture(477, 286, clWhite);
}

}  // namespace prismela::pictures
