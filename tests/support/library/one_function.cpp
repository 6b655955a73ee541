// A library of one function, which the tests bind by name.
extern "C" __attribute__((visibility("default"))) int answer()
{
    return 42;
}
