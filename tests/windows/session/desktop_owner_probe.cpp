// Prints the process id of the desktop window's owner (Wine's desktop process), for the session
// test that checks that one desktop serves the whole run.
#include <windows.h>

#include <cstdio>

int main() {
    DWORD owner = 0;
    if (::GetWindowThreadProcessId(::GetDesktopWindow(), &owner) == 0 || owner == 0) {
        std::fputs("no desktop window\n", stderr);
        return 1;
    }
    std::printf("%lu\n", static_cast<unsigned long>(owner));
    return 0;
}
