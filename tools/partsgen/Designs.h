#pragma once

#include "PartDesign.h"

#include <vector>

namespace partsgen {

// The shipped parts of each category, drawn procedurally: every function varies a few shape
// parameters per part number, so that the parts of a category differ but fit the same face.

std::vector<PartDesign> Backgrounds();  // 1
std::vector<PartDesign> Hairstyles();   // 3
std::vector<PartDesign> Bodies();       // 4
std::vector<PartDesign> AnimalBodies(); // 5
std::vector<PartDesign> Ears();         // 6
std::vector<PartDesign> Contours();     // 7
std::vector<PartDesign> Wrinkles();     // 8
std::vector<PartDesign> Mouths();       // 13
std::vector<PartDesign> Noses();        // 14
std::vector<PartDesign> Moles();        // 15
std::vector<PartDesign> Beards();       // 16
std::vector<PartDesign> OptionParts();  // 17
std::vector<PartDesign> Glasses();      // 18
std::vector<PartDesign> Fringes();      // 19
std::vector<PartDesign> Hats();         // 20
std::vector<PartDesign> AnimalHeads();  // 21
std::vector<PartDesign> Balloons();     // 22

// Eyebrows and eyes come in pairs: the right part (category 9 or 11, on the viewer's right)
// and its left partner (10 or 12) under the same number, each drawn with its partner beside it.
struct PairDesigns {
    std::vector<PartDesign> right;
    std::vector<PartDesign> left;
};
PairDesigns Eyebrows(); // 9 and 10
PairDesigns Eyes();     // 11 and 12

// A face-sized part numbered `fileNo`.
PartDesign FacePart(int fileNo, Drawing drawing);
// Both halves of a pair as two designs that share one number.
void AddPair(PairDesigns& pairs, int fileNo, const Drawing& right, const Drawing& left);

} // namespace partsgen
