# Warnings every target of the suite is built with.
function(bet_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
endfunction()
