#pragma once

#include "extras/TrophyContent.h"
#include "extras/WeltherrschaftContent.h"
#include "extras/WinnersGallery.h"
#include "grid/Grid.h"

namespace orbisk {

// The honours pages and the rulebook as view data, from the same content their desktop pages
// show, so that `show`, `print` and the web site walk them like any view.

// "ahnengallerie": grid Grid_Sieger (Saison, Sieger, Punkte; one row per season shown, oldest
// first) and a picture "Sieger<year>" per row, hinted "2004/05: <winner>".
View WinnersGalleryView(const WinnersGallery &gallery);

// "weltherrschaft": grid Grid_Weltherrschaft (Saison, Weltherrschaft; one row per season with
// a holder), a picture "WH<year>" per row hinted with the panel's caption, then the two
// pictures beside the panels: Image_Jorvo (the first contender's) and Image_Brenn.
View WeltherrschaftView(const WeltherrschaftContent &content);

// "pokal": label lbPokal, grid Grid_Pokal_Angaben (the technical data, no header), grid
// Grid_Pokal_Macher (role and name of the trophy's makers, no header), the pictures Pokal1 …
// Pokal3, PokalZeichnung1, PokalZeichnung2 and, for each maker whose picture is found,
// "Pokal_Macher<i>" hinted with the name.
View TrophyView(const TrophyContent &content);
// Whether a trophy view shows anything of the league: a picture found or a maker named.
bool HasTrophyContent(const View &trophy);

// "mstgb": the paragraph of RulebookParagraphFor(paragraph), or all nine for 0. Per paragraph a
// label "lbParagraph<n>" ("§ n MSTGB") and a grid "Grid_MSTGB<n>" of its sub-paragraphs
// ("(1)", text; no header row, the number column fixed).
View RulebookView(int paragraph);

} // namespace orbisk
