#include "Catalog.h"

#include "Designs.h"

namespace partsgen {

std::vector<CategoryDesigns> ShippedCatalog() {
    const PairDesigns brows = Eyebrows();
    const PairDesigns eyes = Eyes();
    return {
        {1, Backgrounds()},  {3, Hairstyles()}, {4, Bodies()},    {5, AnimalBodies()}, {6, Ears()},
        {7, Contours()},     {8, Wrinkles()},   {9, brows.right}, {10, brows.left},    {11, eyes.right},
        {12, eyes.left},     {13, Mouths()},    {14, Noses()},    {15, Moles()},       {16, Beards()},
        {17, OptionParts()}, {18, Glasses()},   {19, Fringes()},  {20, Hats()},        {21, AnimalHeads()},
        {22, Balloons()},
    };
}

} // namespace partsgen
