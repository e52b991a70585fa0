# Sanitized native builds: BET_SANITIZE runs the native suite under AddressSanitizer and
# UndefinedBehaviorSanitizer; BET_FUZZ builds the libFuzzer targets (clang only) the same way.
option(BET_SANITIZE "Build the native targets with AddressSanitizer and UBSan" OFF)
option(BET_FUZZ "Build the libFuzzer targets instead of the native test suite (clang)" OFF)

if(BET_SANITIZE OR BET_FUZZ)
    if(CMAKE_CROSSCOMPILING)
        message(FATAL_ERROR "BET_SANITIZE and BET_FUZZ are for the native build only")
    endif()
    # Any undefined behaviour must fail the run, not scroll past as a warning.
    set(bet_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${bet_sanitizers} -fno-omit-frame-pointer)
    add_link_options(${bet_sanitizers})
endif()

if(BET_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "BET_FUZZ needs clang: libFuzzer comes with it")
    endif()
    # The code under test reports its coverage; only the fuzz targets link libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
