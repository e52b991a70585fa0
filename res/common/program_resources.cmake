# bet_program_resources(<target> <program> <program.rc>)
# An object library <target> with a calculator's resources: its own script <program.rc>
# (dialog 102 and its pictures) and the ones all four programs share (program.rc.in: About
# box, About entry, icon, version), configured with the program's name. Paths inside the
# scripts are relative to the repository's top.
function(bet_program_resources target program rc)
    set(BET_PROGRAM ${program})
    set(shared ${CMAKE_CURRENT_BINARY_DIR}/${target}_shared.rc)
    configure_file(${PROJECT_SOURCE_DIR}/res/common/program.rc.in ${shared} @ONLY)
    add_library(${target} OBJECT ${rc} ${shared})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
