// libstdc++ 12's std::stable_sort and std::stable_partition call its own deprecated std::get_temporary_buffer, and
// clang 19 reports that use from inside the library. Including the header first, between these pragmas, hides only
// the library's own calls: a call from our code is still reported.
#if __has_include(<bits/stl_tempbuf.h>)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <bits/stl_tempbuf.h>
#pragma clang diagnostic pop
#endif
