/// The web engine frees some of its own objects with the wrong size, and the check cannot be lifted for one library.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
