// The road of a week from screen to screen. The rules decide where it goes; here it saves and changes the scene.
#pragma once

#include "core/kit/app.h"
#include "core/rules/week_start.h"

namespace qv {

// Opens a slot's game and takes it up where it was saved.
void resumeGame(App& myApp, int slot, const loadsave::SavedGame& saved);

// The wholesaler, with the town map sliding in over it.
void enterTown(App& myApp);
// Saves the game so that it resumes in the player's turn.
void saveTurnStart(App& myApp);

// Runs the end-of-turn chain from the town map.
void startEndOfTurn(App& myApp);
// Runs it on from one of its own screens; `shownCard` goes with AfterCard.
void continueEndOfTurn(App& myApp, ChainEntry entry, int shownCard = 0);
// Two scenes take turns to show the cards, so that one can slide over the other.
void showCard(App& myApp, int card, SceneChange change = kFromLeft);
// Leaves the chain for the title screen. The slot still holds the turn as it was ended.
void abandonEndOfTurn(App& myApp);

// Goes on from one of the screens that open a week to the next that has something to tell.
void continueWeekStart(App& myApp, WeekStartStop after);

}  // namespace qv
