/*
 * Ties a dialog window to a CDialog object and routes its messages there. DoModal and Create pass
 * the object as the creation parameter; DialogProc stores it at WM_INITDIALOG and sends later
 * messages through Dispatch. A handler asks for default processing by way of DefWindowProc, which
 * just sets m_defaultRequested; DialogProc reads that flag after Dispatch to choose its answer.
 * The members are shown in OnInitDialog and saved in OnOK.
 */
#include "afx/dialog.h"

#include "afx/app.h"

#include <utility>

namespace {

// The messages whose result a dialog procedure returns itself instead of in DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message) {
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ||
           message == WM_COMPAREITEM || message == WM_VKEYTOITEM || message == WM_CHARTOITEM ||
           message == WM_QUERYDRAGICON || message == WM_INITDIALOG;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd)) {
        // Unbind first: the derived parts of this object are already gone.
        ::SetWindowLongPtrW(m_hWnd, DWLP_USER, 0);
        Unbind(m_hWnd);
        ::DestroyWindow(std::exchange(m_hWnd, nullptr));
    }
}

// Unlike the destructor, this leaves the binding in place while the window goes, so the closing
// messages still reach the object's handlers and DialogProc unbinds at WM_NCDESTROY.
void CDialog::DestroyOwnWindow() {
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd)) {
        ::DestroyWindow(m_hWnd);
    }
    m_hWnd = nullptr;
}

HWND CDialog::OwnerWindow() const {
    if (m_pParentWnd != nullptr && m_pParentWnd->m_hWnd != nullptr) {
        return m_pParentWnd->m_hWnd;
    }
    // Like the platform's own boxes, a dialog without a parent is owned by the window the
    // user works in, so that it is modal to it.
    const CWnd* main = AfxGetMainWnd();
    // The main window may be this very dialog, which cannot own itself. GetLastActivePopup picks a
    // popup already open over the main window, so a nested dialog is stacked on that one.
    if (main != nullptr && main != this && ::IsWindow(main->m_hWnd)) {
        return ::GetLastActivePopup(main->m_hWnd);
    }
    return ::GetActiveWindow();
}

INT_PTR CDialog::DoModal() {
    DestroyOwnWindow();
    const LPCWSTR name = MAKEINTRESOURCEW(m_templateId);
    return ::DialogBoxParamW(AfxFindResourceHandle(name, RT_DIALOG), name, OwnerWindow(),
                             &DialogProc, reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::Create(CWnd* parent) {
    DestroyOwnWindow();
    if (parent != nullptr) {
        m_pParentWnd = parent;
    }
    const LPCWSTR name = MAKEINTRESOURCEW(m_templateId);
    // DialogProc has already set m_hWnd and run OnInitDialog by the time this call returns. There
    // is no fallback owner as in DoModal.
    return ::CreateDialogParamW(AfxFindResourceHandle(name, RT_DIALOG), name,
                                m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, &DialogProc,
                                reinterpret_cast<LPARAM>(this)) != nullptr;
}

void CDialog::EndDialog(int result) {
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // Leaving without EndDialog keeps the dialog open for the user to correct the refused item.
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

HBRUSH CDialog::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // The control kinds are numbered in the order of the messages: CTLCOLOR_STATIC is 6, and 0x132
    // + 6 is 0x138, WM_CTLCOLORSTATIC.
    return reinterpret_cast<HBRUSH>(::DefWindowProcW(
        m_hWnd, WM_CTLCOLORMSGBOX + ctlColor, reinterpret_cast<WPARAM>(dc->GetSafeHdc()),
        reinterpret_cast<LPARAM>(wnd ? wnd->m_hWnd : nullptr)));
}

LRESULT CDialog::DefWindowProc(UINT, WPARAM, LPARAM) {
    // Calling DefDlgProc from inside the dialog procedure would come back here.
    m_defaultRequested = true;
    return 0;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<CDialog*>(lParam);
        ::SetWindowLongPtrW(wnd, DWLP_USER, lParam);
        // The handle must be set before OnInitDialog, because the data exchange looks up its
        // controls through it.
        self->m_hWnd = wnd;
        self->Bind(wnd);
        return self->OnInitDialog();
    }
    auto* self = reinterpret_cast<CDialog*>(::GetWindowLongPtrW(wnd, DWLP_USER));
    // Messages such as WM_SETFONT arrive before WM_INITDIALOG, when no object is stored yet; they
    // get default processing.
    if (self == nullptr) {
        return FALSE;
    }
    // A handler can send this dialog another message, which enters here again. The inner call
    // starts with a clear flag and puts the outer one back afterwards, so a request already made
    // by the outer handler is not lost.
    const bool outerRequest = std::exchange(self->m_defaultRequested, false);
    const LRESULT result = self->Dispatch(message, wParam, lParam);
    const bool wantsDefault = std::exchange(self->m_defaultRequested, outerRequest);
    // This is the window's last message, so the object is released only after its handler has run.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(wnd, DWLP_USER, 0);
        Unbind(wnd);
        self->m_hWnd = nullptr;
    }
    if (wantsDefault) {
        return FALSE;
    }
    if (ReturnsResultDirectly(message)) {
        return result;
    }
    ::SetWindowLongPtrW(wnd, DWLP_MSGRESULT, result);
    return TRUE;
}
