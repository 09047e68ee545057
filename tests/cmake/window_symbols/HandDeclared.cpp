// A model file that calls a function of a window library through a declaration of its own, with
// no include at all.
namespace fixture {

void OpenStampWindow();

void StampChosen() {
    OpenStampWindow();
}

} // namespace fixture
