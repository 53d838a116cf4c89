#include "TOutput.h"

namespace prismela {

TFrmImprime* FrmImprime = nullptr;
TFrmPatience* FrmPatience = nullptr;

TOutput::TOutput(ScreenSurfaces surfaces, std::function<int()> ecranCourant)
    : m_surfaces(surfaces), m_ecranCourant(std::move(ecranCourant))
{
}

void TOutput::SPPrintClick() {}
void TOutput::SBClipBoardClick() {}

}  // namespace prismela
