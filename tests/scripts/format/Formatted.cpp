// A file as clang-format makes it, which the formatting check must pass over.
namespace fixture {

int Formatted(int value) {
    return value + 1;
}

} // namespace fixture
