#pragma once
// LeakSanitizer: Qt, fontconfig and the offscreen platform keep caches for the life of the
// process; they are not leaks of this system. Include in one source file of a test that runs Qt.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6\nleak:libfontconfig\nleak:libglib\nleak:libgobject\nleak:libdbus\n"
           "leak:libqoffscreen\n";
}
