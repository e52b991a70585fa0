// CString where it can break: UTF-8 conversion of Chinese text, printf-style formatting of the
// extremes and of the programs' own formats, and string resources.
#include "afx/string.h"
#include "tests/windows/afx/test_resources.h"
#include "tests/windows/afx/window_test_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// GetLength counts UTF-16 units, not bytes: 17 Chinese characters and two hyphens make 19, though
// the same text takes 53 bytes in UTF-8.
TEST(CStringUtf8, ChineseTextSurvivesBothWays) {
    const std::string utf8 = "体育彩票超级大乐透--复式投注查询系统";
    const CString wide = CString::FromUtf8(utf8);
    EXPECT_EQ(wide, L"体育彩票超级大乐透--复式投注查询系统");
    EXPECT_EQ(wide.GetLength(), 19);
    EXPECT_EQ(wide.ToUtf8(), utf8);
}

TEST(CStringUtf8, CharactersOutsideTheBasicPlaneBecomeSurrogatePairs) {
    const CString wide = CString::FromUtf8("\xF0\xA0\x80\x80");  // U+20000
    ASSERT_EQ(wide.GetLength(), 2);
    // U+20000 less 0x10000 leaves 0x10000. Its upper ten bits, 0x40, are added to 0xD800 and its
    // lower ten, 0, to 0xDC00.
    EXPECT_EQ(wide.GetAt(0), wchar_t(0xD840));
    EXPECT_EQ(wide.GetAt(1), wchar_t(0xDC00));
    EXPECT_EQ(wide.ToUtf8(), "\xF0\xA0\x80\x80");
    EXPECT_TRUE(CString::FromUtf8("").IsEmpty());
}

TEST(CStringFormat, SignedDecimalsAtTheExtremes) {
    struct Case {
        const wchar_t* format;
        int value;
        const wchar_t* expected;
    };
    // The bar after a padded number makes trailing blanks part of the comparison. The sign counts
    // towards the width, so -42 in %05d gets two zeros, not three.
    for (const Case c :
         {Case{L"%d", INT_MIN, L"-2147483648"}, Case{L"%d", INT_MAX, L"2147483647"},
          Case{L"%ld", 0, L"0"}, Case{L"%ld", 1000000, L"1000000"}, Case{L"%5d|", -42, L"  -42|"},
          Case{L"%-5d|", 42, L"42   |"}, Case{L"%05d", -42, L"-0042"}, Case{L"%+d", 7, L"+7"}}) {
        CString text;
        text.Format(c.format, c.value);
        EXPECT_EQ(text, c.expected) << CString(c.format).ToUtf8();
    }
}

TEST(CStringFormat, WidthOfTheArgumentFollowsTheLengthPrefix) {
    CString text;
    // The conversion decides the sign, not the argument's type: the 32 set bits of 4294967295u
    // read as -1 under %d, and -1 reads as 4294967295 under %u.
    text.Format(L"%d %u", 4294967295u, -1);
    EXPECT_EQ(text, L"-1 4294967295");
    // Neither value fits in 32 bits, so a prefix that was skipped or read as a narrower type would
    // cut the number.
    text.Format(L"%lld %I64u", -9000000000LL, 18446744073709551615ULL);
    EXPECT_EQ(text, L"-9000000000 18446744073709551615");
    text.Format(L"%x %X %#x %o", 255, 255, 255, 8);
    EXPECT_EQ(text, L"ff FF 0xff 10");
}

TEST(CStringFormat, TheProgramsOwnFormats) {
    CString text;
    text.Format(L"%d胆+%d托+%d特", 1, 5, 2);
    EXPECT_EQ(text, L"1胆+5托+2特");
    // The letter straight after the conversion is plain text and has to survive: %ld takes the 3
    // and the a follows it.
    text.Format(L"%lda", 3L);
    EXPECT_EQ(text, L"3a");
    text.Format(L"+%ldb", 20L);
    EXPECT_EQ(text, L"+20b");
    text.Format(L"%d前胆+%d前托+%d后胆+%d后托", 1, 5, 1, 2);
    EXPECT_EQ(text, L"1前胆+5前托+1后胆+2后托");
}

TEST(CStringFormat, TextsCharactersAndPercent) {
    const CString name = L"关于";
    const std::wstring more = L"乙";
    CString text;
    // Three kinds of text go to the same %s: a CString, a wide literal and a std::wstring.
    text.Format(L"%s %s %s %c 100%%", name, L"甲", more, L'丙');
    EXPECT_EQ(text, L"关于 甲 乙 丙 100%");
    // A width pads but a precision cuts: %.1s keeps only the x of xyz.
    text.Format(L"[%4s][%-4s][%.1s]", L"ab", L"ab", L"xyz");
    EXPECT_EQ(text, L"[  ab][ab  ][x]");
}

TEST(CStringFormat, AConversionWithoutAFittingArgumentStaysVisible) {
    CString text;
    // The first %d uses up the only argument, so the second is copied out as it stands.
    text.Format(L"%d and %d", 1);
    EXPECT_EQ(text, L"1 and %d");
    // A number given to %s must not be followed as a pointer; the conversion itself is printed
    // instead.
    text.Format(L"%s", 5);
    EXPECT_EQ(text, L"%s");
    text.Format(L"%d", L"五");
    EXPECT_EQ(text, L"%d");
    text.Format(L"trailing %");
    EXPECT_EQ(text, L"trailing %");
}

TEST(CStringLoadString, ReadsTheResourceAndFailsForAnAbsentOne) {
    CString text;
    EXPECT_TRUE(text.LoadString(IDS_ABOUT));
    EXPECT_EQ(text, L"关于 测试(&A)...");
    // The text still holds the string loaded above, so the check for emptiness shows that a failed
    // load clears it.
    EXPECT_FALSE(text.LoadString(IDS_ABSENT));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CStringBuilding, AppendingAndComparing) {
    CString text = L"关于 ";
    text += CString(L"Velmarin");
    text += L"(&A)";
    text += L'.';
    EXPECT_EQ(text, L"关于 Velmarin(&A).");
    EXPECT_EQ(L"前" + CString(L"后"), L"前后");
    EXPECT_LT(CString(L"a"), CString(L"b"));
    EXPECT_NE(CString(L"a"), CString(L"A"));
    const LPCTSTR raw = text;
    EXPECT_EQ(std::wstring(raw), L"关于 Velmarin(&A).");
}

}  // namespace
