/*
 * Gathers the designs of every shipped category into one list by calling the design function of
 * each. The entries are in category order and have to stay so when one is added.
 */
#include "Catalog.h"

#include "Designs.h"
#include "common/Category.h"

namespace partsgen {

std::vector<CategoryDesigns> ShippedCatalog() {
    using namespace common;
    // Brows and eyes are each built once and then split, so the right and left categories come
    // from the same result and their parts correspond by number.
    const PairDesigns brows = Eyebrows();
    const PairDesigns eyes = Eyes();
    return {
        {kBackgroundCategory, Backgrounds()},
        {kHairstyleCategory, Hairstyles()},
        {kBodyCategory, Bodies()},
        {kAnimalBodyCategory, AnimalBodies()},
        {kEarsCategory, Ears()},
        {kContourCategory, Contours()},
        {kWrinklesCategory, Wrinkles()},
        {kRightBrowCategory, brows.right},
        {kLeftBrowCategory, brows.left},
        {kRightEyeCategory, eyes.right},
        {kLeftEyeCategory, eyes.left},
        {kMouthCategory, Mouths()},
        {kNoseCategory, Noses()},
        {kMoleCategory, Moles()},
        {kBeardCategory, Beards()},
        {kOptionCategory, OptionParts()},
        {kGlassesCategory, Glasses()},
        {kFringeCategory, Fringes()},
        {kHatCategory, Hats()},
        {kAnimalTopCategory, AnimalHeads()},
        {kBalloonCategory, Balloons()},
    };
}

} // namespace partsgen
