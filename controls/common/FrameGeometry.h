#pragma once

// The arithmetic that the skin and the window case share. Sizes are in twips.

// The top of a label centred in a title strip of the given height.
double captionTop(double titleHeight, double labelHeight);

// The one-twip steps that roll a frame of the given height up to the rolled-up height;
// none, or fewer than none, for a frame that is no higher.
int rollUpSteps(double height, double rolledHeight);
