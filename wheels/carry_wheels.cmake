# Writes data/wheels.txt into the table ShippedWheels() returns:
#   cmake -DWHEELS=data/wheels.txt -DOUT=carried_wheels.cpp -P carry_wheels.cmake
# A row is "v p:t greedy count rank...": the count must match the ranks that follow it, and the
# ranks must ascend. Each wheel's ranks are packed as the gaps between them, seven bits to a
# byte with the high bit set on all but a gap's last byte: most gaps fit one byte.
file(STRINGS ${WHEELS} rows ENCODING UTF-8 REGEX "^[0-9]")
set(ranks "")
set(wheels "")
set(offset 0)
foreach(row IN LISTS rows)
    string(REGEX MATCH "^([0-9]+) ([2-5]):([2-5]) ([0-9]+) ([0-9]+)(( [0-9]+)*)$" matched "${row}")
    if(NOT matched)
        message(FATAL_ERROR "${WHEELS}: not a wheel row: ${row}")
    endif()
    set(v ${CMAKE_MATCH_1})
    set(p ${CMAKE_MATCH_2})
    set(t ${CMAKE_MATCH_3})
    set(greedy ${CMAKE_MATCH_4})
    set(count ${CMAKE_MATCH_5})
    string(STRIP "${CMAKE_MATCH_6}" lineRanks)
    string(REPLACE " " ";" lineRanks "${lineRanks}")
    list(LENGTH lineRanks found)
    if(NOT found EQUAL count)
        message(FATAL_ERROR "${WHEELS}: ${v} ${p}:${t} names ${count} lines and holds ${found}")
    endif()
    set(previous 0)
    set(bytes "")
    set(size 0)
    foreach(rank IN LISTS lineRanks)
        math(EXPR gap "${rank} - ${previous}")
        if(gap LESS 0 OR (gap EQUAL 0 AND NOT size EQUAL 0))
            message(FATAL_ERROR "${WHEELS}: ${v} ${p}:${t}: the ranks do not ascend at ${rank}")
        endif()
        set(previous ${rank})
        while(gap GREATER_EQUAL 128)
            math(EXPR byte "(${gap} % 128) + 128")
            math(EXPR gap "${gap} / 128")
            string(APPEND bytes "${byte}, ")
            math(EXPR size "${size} + 1")
        endwhile()
        string(APPEND bytes "${gap}, ")
        math(EXPR size "${size} + 1")
    endforeach()
    string(APPEND ranks "    ${bytes}\n")
    string(APPEND wheels "    {${v}, ${p}, ${t}, ${greedy}, ${count}, ${size}},\n")
    math(EXPR offset "${offset} + ${size}")
endforeach()
file(WRITE ${OUT} "// Written from data/wheels.txt while building; do not edit.
#include <array>
#include <vector>

#include \"wheels/shipped_wheels.h\"

namespace bet {
namespace {

constexpr std::array<uint8_t, ${offset}> kRanks{
${ranks}};

// Small fields, as the page carries the table: each wheel's bytes follow the last one's.
struct Row {
    uint8_t v;
    uint8_t p;
    uint8_t t;
    uint16_t greedy;
    uint16_t lines;
    uint16_t bytes;
};

constexpr Row kRows[]{
${wheels}};

}  // namespace

std::span<const ShippedWheel> ShippedWheels() {
    static const std::vector<ShippedWheel> wheels = [] {
        std::vector<ShippedWheel> all;
        size_t offset = 0;
        for (const Row& row : kRows) {
            all.push_back({row.v, {row.p, row.t}, row.greedy, row.lines,
                           {kRanks.data() + offset, row.bytes}});
            offset += row.bytes;
        }
        return all;
    }();
    return wheels;
}

}  // namespace bet
")
