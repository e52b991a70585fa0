// The calculator frame in Quorvane's window: the About entry and box, the colour rules behind
// the picture, the minimised paint, and GDI objects that are made once per dialog.
#include "afx/gdi_counters.h"
#include "afx/message_box.h"
#include "tests/windows/quorvane/quorvane_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvane_test {
namespace {

// The low four bits are zero because Windows keeps those bits of a WM_SYSCOMMAND value for itself.
// A handler has to mask them off with 0xFFF0 before it compares.
constexpr UINT kAboutCommand = 0x10;

using QuorvaneFrame = QuorvaneWindow;

TEST_F(QuorvaneFrame, SystemMenuEndsWithASeparatorAndTheAboutEntry) {
    ExpectAboutEntry(m_dialog, L"关于 Quorvane(&A)...");
}

// Opening the About box by each command, inspecting it, closing it one of three ways.
struct AboutSeen {
    std::wstring caption;
    std::wstring firstLine;
    bool hasIcon = false;
    std::wstring okText;
};

// Walks the direct children once and sorts each into one of three roles. The button is recognised
// by its ID before any style is looked at, because the bits under SS_TYPEMASK mean something else
// for a button than for a static.
AboutSeen InspectAbout(HWND box) {
    AboutSeen seen;
    seen.caption = WindowText(box);
    for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        const LONG style = ::GetWindowLongW(child, GWL_STYLE);
        if (::GetDlgCtrlID(child) == IDOK) {
            seen.okText = WindowText(child);
        } else if ((style & SS_TYPEMASK) == SS_ICON) {
            // STM_GETICON gives zero when the static holds no icon, so an icon control without a
            // picture leaves hasIcon false.
            seen.hasIcon = ::SendMessageW(child, STM_GETICON, 0, 0) != 0;
        } else if (seen.firstLine.empty()) {
            // A child with empty text leaves firstLine empty, so the next child is tried. Once a
            // text is found, later labels are passed over.
            seen.firstLine = WindowText(child);
        }
    }
    return seen;
}

TEST_F(QuorvaneFrame, AboutBoxShowsTheIconTheProgramAndClosesEachWay) {
    const ModalBoxWatcher::Closer closers[] = {
        {WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0},
        {WM_COMMAND, IDCANCEL, 0},  // what Esc gives
        {WM_SYSCOMMAND, SC_CLOSE, 0},
    };
    for (const ModalBoxWatcher::Closer& closer : closers) {
        SCOPED_TRACE(closer.message);
        AboutSeen seen;
        // The watcher has to exist before the command is sent: the send runs the modal box inside
        // itself and returns after the box has closed, so inspecting and closing happen in this
        // callback.
        const ModalBoxWatcher watcher(m_dialog, [&](HWND box) {
            seen = InspectAbout(box);
            return closer;
        });
        ::SendMessageW(m_dialog, WM_SYSCOMMAND, kAboutCommand, 0);
        EXPECT_EQ(watcher.Seen(), 1);
        EXPECT_EQ(seen.caption, L"关于 Quorvane");
        EXPECT_EQ(seen.firstLine, L"Quorvane 1.0 版");
        EXPECT_TRUE(seen.hasIcon);
        EXPECT_EQ(seen.okText, L"确定");
    }
}

TEST_F(QuorvaneFrame, AboutBoxReturnsToTheCalculatorUnchanged) {
    Query(L"7", L"3");
    // Taken after a query of 7 and 3, so the comparison below is made on filled fields, not on the
    // blank ones of a fresh window.
    const Results before = Shown();
    const ModalBoxWatcher watcher(m_dialog, [](HWND) { return ModalBoxWatcher::Closer{}; });
    ::SendMessageW(m_dialog, WM_SYSCOMMAND, kAboutCommand, 0);
    ASSERT_EQ(watcher.Seen(), 1);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Text(kBasicEdit), L"7");
    EXPECT_EQ(Text(kSpecialEdit), L"3");
}

TEST_F(QuorvaneFrame, SystemCommandsWithTheAboutValueInTheirHighBitsOpenTheBox) {
    // Masked with 0xFFF0, all sixteen values from 0x10 to 0x1F give 0x10, for example 0x1B &
    // 0xFFF0 = 0x10.
    for (UINT command = 0x10; command <= 0x1F; ++command) {
        SCOPED_TRACE(command);
        const ModalBoxWatcher watcher(m_dialog, [](HWND) { return ModalBoxWatcher::Closer{}; });
        ::SendMessageW(m_dialog, WM_SYSCOMMAND, command, 0);
        EXPECT_EQ(watcher.Seen(), 1);
    }
    // The first value past the group: 0x20 & 0xFFF0 stays 0x20, so it must not match the About
    // command.
    const ModalBoxWatcher watcher(m_dialog, [](HWND) { return ModalBoxWatcher::Closer{}; });
    ::SendMessageW(m_dialog, WM_SYSCOMMAND, 0x20, 0);
    // The condition never holds, so messages are pumped for the whole 100 ms, time enough for a
    // wrongly opened box to be noticed.
    afx_test::PumpUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(watcher.Seen(), 0);
    EXPECT_TRUE(::IsWindowVisible(m_dialog));
}

TEST_F(QuorvaneFrame, DragIconIsTheProgramIcon) {
    const auto big = reinterpret_cast<HICON>(::SendMessageW(m_dialog, WM_GETICON, ICON_BIG, 0));
    const auto small = reinterpret_cast<HICON>(::SendMessageW(m_dialog, WM_GETICON, ICON_SMALL, 0));
    const auto drag = reinterpret_cast<HICON>(::SendMessageW(m_dialog, WM_QUERYDRAGICON, 0, 0));
    EXPECT_NE(big, nullptr);
    EXPECT_EQ(small, big);
    EXPECT_EQ(drag, big);
    // LoadIconW returns the same shared handle each time a module's icon resource is loaded, so
    // comparing handles is enough to show that it is icon 128. A shared icon is not destroyed by
    // its user.
    EXPECT_EQ(big, ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128)));
}

// A memory DC to hand to WM_CTLCOLOR*, with a canvas as large as the picture.
class Canvas {
  public:
    Canvas(int width, int height) : m_width(width), m_height(height) {
        const HDC screen = ::GetDC(nullptr);
        m_dc = ::CreateCompatibleDC(screen);
        // Made from the screen DC on purpose: a new memory DC holds a 1 x 1 monochrome bitmap, and
        // a bitmap compatible with that would lose the colours the tests compare.
        m_bitmap = ::CreateCompatibleBitmap(screen, width, height);
        ::ReleaseDC(nullptr, screen);
        // The DC's first bitmap is kept so that the destructor can put it back. A bitmap still
        // selected into a DC cannot be deleted, hence the destructor's order: deselect, delete the
        // bitmap, delete the DC.
        m_old = ::SelectObject(m_dc, m_bitmap);
    }
    // The object owns its DC and bitmap, and a copy would free both a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        ::SelectObject(m_dc, m_old);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    HDC dc() const { return m_dc; }
    void Fill(HBRUSH brush) const {
        // FillRect leaves out the right and bottom edges, so a rectangle from 0,0 to the width and
        // height covers exactly the whole bitmap.
        const RECT all{0, 0, m_width, m_height};
        ::FillRect(m_dc, &all, brush);
    }

  private:
    int m_width;
    int m_height;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
};

// Asks the dialog for a brush the way a control does before it paints. The callers fill with the
// result and never delete it, since the dialog goes on using it.
HBRUSH ColourFor(HWND dialog, UINT message, HDC dc, HWND control) {
    return reinterpret_cast<HBRUSH>(::SendMessageW(dialog, message, reinterpret_cast<WPARAM>(dc),
                                                   reinterpret_cast<LPARAM>(control)));
}

// Whether `brush` paints picture 129 from its origin.
void ExpectPaintsTheBackgroundPicture(HBRUSH brush) {
    // The size makes 917,532, the last point sampled below, the canvas's bottom right pixel.
    const Canvas painted(918, 533);
    painted.Fill(brush);
    const HBITMAP picture = ::LoadBitmapW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(129));
    ASSERT_NE(picture, nullptr);
    const HDC source = ::CreateCompatibleDC(painted.dc());
    const HGDIOBJ old = ::SelectObject(source, picture);
    // GetPixel answers CLR_INVALID outside a bitmap, so the points must stay within the canvas for
    // the comparison to mean anything.
    for (const POINT at : {POINT{20, 470}, POINT{300, 150}, POINT{100, 20}, POINT{250, 20},
                           POINT{740, 257}, POINT{5, 60}, POINT{917, 532}}) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        EXPECT_EQ(::GetPixel(painted.dc(), at.x, at.y), ::GetPixel(source, at.x, at.y));
    }
    ::SelectObject(source, old);
    ::DeleteDC(source);
    ::DeleteObject(picture);
}

// The dialog's static children.
std::vector<HWND> StaticsOf(HWND dialog) {
    std::vector<HWND> statics;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        // Seven characters and the terminator. "Static" needs six, and a longer class name is cut
        // to seven characters, so it cannot be mistaken for it.
        wchar_t name[8] = {};
        ::GetClassNameW(child, name, 8);
        if (::lstrcmpiW(name, L"Static") == 0) {
            statics.push_back(child);
        }
    }
    return statics;
}

// Every static is drawn transparently, and the brush it gets, painted into its DC from its
// client origin, shows pixel for pixel what the dialog's own brush shows under it (the
// picture, starting over below its last row).
TEST_F(QuorvaneFrame, EveryStaticShowsThePictureThatLiesUnderIt) {
    RECT client{};
    ::GetClientRect(m_dialog, &client);
    const Canvas whole(client.right, client.bottom);
    {
        // A throwaway DC goes with the message, so whatever the dialog sets on it does not reach
        // the reference canvas. The brush alone is carried over.
        const Canvas colours(8, 8);
        whole.Fill(ColourFor(m_dialog, WM_CTLCOLORDLG, colours.dc(), m_dialog));
    }
    const std::vector<HWND> statics = StaticsOf(m_dialog);
    // The seventeen result fields are statics themselves. The lower bound keeps the loop from
    // passing on an empty or short list.
    ASSERT_GE(statics.size(), 17u);
    for (const HWND control : statics) {
        SCOPED_TRACE(::GetDlgCtrlID(control));
        RECT own{};
        ::GetClientRect(control, &own);
        const Canvas part(own.right, own.bottom);
        ::SetBkMode(part.dc(), OPAQUE);
        // The DC that goes with the message is also the one filled, so settings the dialog makes
        // on it take part in the result. It was set to OPAQUE first, so TRANSPARENT afterwards
        // must come from handling the message.
        part.Fill(ColourFor(m_dialog, WM_CTLCOLORSTATIC, part.dc(), control));
        EXPECT_EQ(::GetBkMode(part.dc()), TRANSPARENT);
        // The control's client origin in the dialog's coordinates. Pixel x,y of the part then
        // belongs to pixel corner.x + x, corner.y + y of the whole.
        POINT corner{0, 0};
        ::MapWindowPoints(control, m_dialog, &corner, 1);
        // Counts the mismatches, each adding 1, so a wrong brush gives one failure per control
        // instead of one per pixel.
        int differing = 0;
        for (int y = 0; y < own.bottom; ++y) {
            for (int x = 0; x < own.right; ++x) {
                differing += ::GetPixel(part.dc(), x, y) !=
                             ::GetPixel(whole.dc(), corner.x + x, corner.y + y);
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(QuorvaneFrame, DialogBackgroundIsThePictureBrush) {
    const Canvas canvas(8, 8);
    ::SetBkMode(canvas.dc(), OPAQUE);
    const HBRUSH forDialog = ColourFor(m_dialog, WM_CTLCOLORDLG, canvas.dc(), m_dialog);
    // Unlike a static's request, the dialog's own must leave the background mode as it was.
    EXPECT_EQ(::GetBkMode(canvas.dc()), OPAQUE);
    ExpectPaintsTheBackgroundPicture(forDialog);
}

TEST_F(QuorvaneFrame, EditBoxesKeepThePlatformsBrushAndColours) {
    const Canvas canvas(8, 8);
    // The reference brush is fetched first because the default handling sets colours on the DC
    // too. The mode and text colour are given known values after it, so they show the effect of
    // the dialog's handling alone.
    const HBRUSH platform = reinterpret_cast<HBRUSH>(
        ::DefWindowProcW(m_dialog, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(canvas.dc()),
                         reinterpret_cast<LPARAM>(Item(kBasicEdit))));
    ::SetBkMode(canvas.dc(), OPAQUE);
    ::SetTextColor(canvas.dc(), RGB(1, 2, 3));
    const HBRUSH brush = ColourFor(m_dialog, WM_CTLCOLOREDIT, canvas.dc(), Item(kBasicEdit));
    EXPECT_EQ(brush, platform);
    EXPECT_EQ(::GetBkMode(canvas.dc()), OPAQUE);
    // The text colour was 1,2,3 before the message, so finding the system's window text colour
    // shows that the default handling ran.
    EXPECT_EQ(::GetTextColor(canvas.dc()), ::GetSysColor(COLOR_WINDOWTEXT));
}

TEST_F(QuorvaneFrame, WindowShowsThePictureAndWhiteInputBoxes) {
    // These points are client coordinates on the live window. The client area is 543 rows high and
    // the picture canvas above 533, so the sample at row 540 falls on picture row 540 - 533 = 7.
    EXPECT_EQ(afx_test::ClientPixel(m_dialog, 20, 470), RGB(192, 192, 192));
    EXPECT_EQ(afx_test::ClientPixel(m_dialog, 5, 440), RGB(236, 233, 216));
    // Below the picture the brush starts over with its first rows.
    EXPECT_EQ(afx_test::ClientPixel(m_dialog, 300, 540), RGB(236, 233, 216));
    EXPECT_EQ(afx_test::ClientPixel(Item(kBasicEdit), 3, 3), RGB(255, 255, 255));
}

// Records what the dialog is sent while it paints minimised.
struct SentToDialog {
    // Static members, because a hook procedure is a plain callback with no pointer to an object.
    // They outlive a test, so the count is reset before the hook is set.
    static inline HWND dialog = nullptr;
    static inline int iconErase = 0;
    static inline bool eraseHadDc = false;
    static inline bool eraseLParamZero = false;

    // WH_CALLWNDPROC sees a sent message before the window procedure does. It sees those of every
    // window in the thread, hence the check of the handle.
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && sent->hwnd == dialog && sent->message == WM_ICONERASEBKGND) {
            ++iconErase;
            eraseHadDc = sent->wParam != 0;
            eraseLParamZero = sent->lParam == 0;
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

TEST_F(QuorvaneFrame, MinimisedPaintErasesBehindTheIconOnlyWhenMinimised) {
    SentToDialog::dialog = m_dialog;
    SentToDialog::iconErase = 0;
    // Limited to this thread, which also runs the dialog, so the procedure can sit in the test
    // program and needs no module handle.
    const HHOOK hook =
        ::SetWindowsHookExW(WH_CALLWNDPROC, &SentToDialog::Hook, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);

    ::SendMessageW(m_dialog, WM_PAINT, 0, 0);
    EXPECT_EQ(SentToDialog::iconErase, 0);

    ::ShowWindow(m_dialog, SW_MINIMIZE);
    afx_test::PumpMessages();
    ASSERT_TRUE(::IsIconic(m_dialog));
    ::SendMessageW(m_dialog, WM_PAINT, 0, 0);
    // The count is not reset after minimising, so the 1 covers the minimise, the pumping and the
    // paint just sent together.
    EXPECT_EQ(SentToDialog::iconErase, 1);
    EXPECT_TRUE(SentToDialog::eraseHadDc);
    EXPECT_TRUE(SentToDialog::eraseLParamZero);

    ::UnhookWindowsHookEx(hook);
    ::ShowWindow(m_dialog, SW_RESTORE);
    afx_test::PumpMessages();
}

long LiveGdiObjects() {
    return afx::GdiCounters::Total();
}

TEST(QuorvaneGdi, FontsAndBrushExistOncePerDialogAndGoWithIt) {
    // Baselines taken before the dialog exists, so objects alive elsewhere cancel out. The dialog
    // is then expected to add 3 + 39 + 15 = 57 fonts, with 39 standing for the heights 39 down to
    // 1.
    const long fonts = afx::GdiCounters::Live(afx::GdiKind::Font);
    const long brushes = afx::GdiCounters::Live(afx::GdiKind::Brush);
    const long all = LiveGdiObjects();
    {
        CCompoundBetDlg calculator;
        ASSERT_TRUE(calculator.Create());
        afx_test::PumpMessages();
        // The three form fonts, and each height below the result font (40) and the prize
        // font (16) for the texts too wide for their fields; the picture brush and its cut
        // for each static.
        EXPECT_EQ(afx::GdiCounters::Live(afx::GdiKind::Font), fonts + 3 + 39 + 15);
        EXPECT_EQ(afx::GdiCounters::Live(afx::GdiKind::Brush),
                  brushes + 1 + static_cast<long>(StaticsOf(calculator.m_hWnd).size()));
        calculator.DestroyWindow();
        afx_test::PumpMessages();
    }
    // Compared after the inner scope, when both the window and the dialog object are gone.
    EXPECT_EQ(LiveGdiObjects(), all);
}

TEST_F(QuorvaneFrame, RepaintingOrOpeningTheAboutBoxMakesNoNewGdiObjects) {
    Query(L"7", L"3");
    ::RedrawWindow(m_dialog, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    afx_test::PumpMessages();
    // Read after one full repaint, so anything made on a first paint is already in the baseline
    // and the rounds below measure repeats alone.
    const long before = LiveGdiObjects();

    for (int round = 0; round < 3; ++round) {
        ::RedrawWindow(m_dialog, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        afx_test::PumpMessages();
        EXPECT_EQ(LiveGdiObjects(), before);
    }
    const ModalBoxWatcher watcher(m_dialog, [&](HWND box) {
        ::RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        // Checked while the box is open and freshly painted. A count taken only after closing
        // would miss objects that the box makes and frees again.
        EXPECT_EQ(LiveGdiObjects(), before);
        return ModalBoxWatcher::Closer{};
    });
    ::SendMessageW(m_dialog, WM_SYSCOMMAND, kAboutCommand, 0);
    ASSERT_EQ(watcher.Seen(), 1);
    afx_test::PumpMessages();
    EXPECT_EQ(LiveGdiObjects(), before);
}

}  // namespace
}  // namespace quorvane_test
