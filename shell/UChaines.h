#pragma once
#include <QString>

namespace prismela {

// The explanations shown beside the demonstrations, paragraphs joined by
// "\r\n".
extern const QString TexteAdditif;
extern const QString TexteSoustractif;
extern const QString TextePlageAdd;
extern const QString TexteLumino;
extern const QString TextePlageSous;

}  // namespace prismela
