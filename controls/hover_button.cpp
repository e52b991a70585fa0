// CHoverButton's set-up and its answers to mouse, keyboard and check messages.
#include "controls/hover_button.h"

#include "afx/message_map.h"

namespace {

constexpr int kPushKind = 0;
constexpr int kCheckBoxKind = 2;
constexpr int kRadioKind = 4;

// The style's low byte decides, bit by bit: BS_AUTOCHECKBOX makes a check box and
// BS_AUTORADIOBUTTON a radio button, and so does any other type that has their bits.
constexpr int CheckKindOf(DWORD style) {
    const DWORD type = style & 0xFF;
    if ((type & 3) == 3) {
        return kCheckBoxKind;
    }
    if ((type & 9) == 9) {
        return kRadioKind;
    }
    return kPushKind;
}

}  // namespace

BEGIN_MESSAGE_MAP(CHoverButton, CButton)
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDBLCLK()
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
ON_WM_SETCURSOR()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_MESSAGE(UWM_UNCHECK, OnUncheck)
ON_MESSAGE(BM_SETCHECK, OnSetCheck)
ON_MESSAGE(BM_GETCHECK, OnGetCheck)
END_MESSAGE_MAP()

CHoverButton::CHoverButton() : m_hCursor(::LoadCursorW(nullptr, IDC_ARROW)) {}

// The bitmaps go with their members; the region belongs to the window once it has it.
CHoverButton::~CHoverButton() = default;

void CHoverButton::PreSubclassWindow() {
    m_nCheckKind = CheckKindOf(static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)));
    CButton::PreSubclassWindow();
    // Only added: the platform's button type bits stay under it.
    ModifyStyle(0, BS_OWNERDRAW);
}

bool CHoverButton::HoldsCapture() const {
    return m_hWnd != nullptr && ::GetCapture() == m_hWnd;
}

bool CHoverButton::IsUnder(POINT point) const {
    const CWnd* under = WindowFromPoint(point);
    return under != nullptr && under->m_hWnd == m_hWnd;
}

void CHoverButton::ToggleCheck() {
    if (m_nCheckKind == kCheckBoxKind) {
        SendMessage(BM_SETCHECK, !m_bChecked);
    } else if (m_nCheckKind == kRadioKind) {
        SendMessage(BM_SETCHECK, 1);
    }
}

bool CHoverButton::TrackLeave(DWORD flags) {
    TRACKMOUSEEVENT track{};
    // The platform insists on its own size of the structure: 16 bytes in 32-bit programs, 24 here.
    track.cbSize = sizeof(track);
    track.dwFlags = flags;
    track.hwndTrack = m_hWnd;
    track.dwHoverTime = 0;
    return ::TrackMouseEvent(&track) != FALSE;
}

BOOL CHoverButton::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CHoverButton::OnLButtonDown(UINT, CPoint) {
    // The press face replaces the hover face; the next move after the release arms it again.
    if (m_bMouseOver && TrackLeave(TME_CANCEL | TME_LEAVE)) {
        m_bMouseOver = false;
    }
    Default();
    m_bLButtonDown = true;
}

void CHoverButton::OnLButtonUp(UINT, CPoint point) {
    if (m_nCheckKind != kPushKind) {
        ClientToScreen(&point);
        if (IsUnder(point)) {
            ToggleCheck();
        }
    }
    m_bLButtonDown = false;
    Default();
}

void CHoverButton::OnMouseMove(UINT, CPoint point) {
    if (m_bLButtonDown && HoldsCapture()) {
        ClientToScreen(&point);
        const bool over = IsUnder(point);
        const bool pushed = (GetState() & BST_PUSHED) != 0;
        if (over != pushed) {
            SetState(over);
            Invalidate(TRUE);
        }
    } else if (!m_bMouseOver && TrackLeave(TME_LEAVE)) {
        m_bMouseOver = true;
        Invalidate(TRUE);
    }
    Default();
}

void CHoverButton::OnLButtonDblClk(UINT flags, CPoint point) {
    // The platform would report a double click instead of a second press and click.
    SendMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

void CHoverButton::OnKillFocus(CWnd*) {
    if (HoldsCapture()) {
        ReleaseCapture();
        m_bLButtonDown = false;
    }
    Default();
}

void CHoverButton::OnKeyDown(UINT key, UINT, UINT) {
    if (m_nCheckKind != kPushKind && key == VK_SPACE) {
        ToggleCheck();
    }
    Default();
}

BOOL CHoverButton::OnSetCursor(CWnd*, UINT hitTest, UINT) {
    if (hitTest != HTCLIENT) {
        return static_cast<BOOL>(Default());
    }
    if (m_hCursor != nullptr) {
        ::SetCursor(m_hCursor);
    }
    return TRUE;
}

LRESULT CHoverButton::OnMouseLeave(WPARAM, LPARAM) {
    m_bMouseOver = false;
    Invalidate(TRUE);
    return 0;
}

LRESULT CHoverButton::OnUncheck(WPARAM, LPARAM) {
    if (m_bChecked) {
        m_bChecked = false;
        Invalidate(TRUE);
    }
    return 0;
}

LRESULT CHoverButton::OnSetCheck(WPARAM check, LPARAM) {
    m_bChecked = check != 0;
    if (m_nCheckKind == kPushKind) {
        m_bChecked = false;
    } else if (m_nCheckKind == kRadioKind && m_bChecked) {
        const CWnd* parent = GetParent();
        if (parent != nullptr && m_hWnd != nullptr) {
            // Posted, so that the siblings clear themselves after this message has returned.
            // The walk skips disabled and hidden controls, so a disabled button is never met
            // again; the first sibling met closes the circle then.
            const CWnd* first = parent->GetNextDlgGroupItem(this);
            const HWND firstHwnd = first != nullptr ? first->m_hWnd : nullptr;
            for (const CWnd* sibling = first; sibling != nullptr && sibling->m_hWnd != m_hWnd;) {
                sibling->PostMessage(UWM_UNCHECK);
                sibling = parent->GetNextDlgGroupItem(sibling);
                if (sibling != nullptr && sibling->m_hWnd == firstHwnd) {
                    break;
                }
            }
        }
    }
    Invalidate(TRUE);
    return 0;
}

LRESULT CHoverButton::OnGetCheck(WPARAM, LPARAM) {
    return m_bChecked ? 1 : 0;
}
