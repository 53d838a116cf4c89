#pragma once
#include <QString>

namespace prismela {

// The explanations shown beside the demonstrations, paragraphs joined by
// "\r\n". Built once at start-up and only read afterwards.
extern QString TexteAdditif;
extern QString TexteSoustractif;
extern QString TextePlageAdd;
extern QString TexteLumino;
extern QString TextePlageSous;

// Fills the five texts; start-up calls it before anything reads them.
void InitialiserChaines();

}  // namespace prismela
