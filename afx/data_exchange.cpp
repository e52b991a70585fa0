/*
 * Moves values between a dialog's controls and its members, in the direction that
 * m_bSaveAndValidate gives. Each item prepares its control first, and CDataExchange remembers it;
 * a range check prepares none, so Fail points at the control of the item before it.
 */
#include "afx/data_exchange.h"

#include "afx/message_box.h"
#include "afx/window.h"
#include "arith/decimal_text.h"

#include <string>

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
    m_lastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    m_lastIsEdit = false;
    return m_lastControl;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    const HWND control = PrepareCtrl(id);
    // This must follow PrepareCtrl, which clears the flag.
    m_lastIsEdit = true;
    return control;
}

void CDataExchange::Fail() {
    // While values are being shown there is no input to correct, so the focus stays where it is
    // and only the exception is thrown.
    if (m_bSaveAndValidate && m_lastControl != nullptr) {
        ::SetFocus(m_lastControl);
        if (m_lastIsEdit) {
            ::SendMessageW(m_lastControl, EM_SETSEL, 0, -1);
        }
    }
    throw afx::DataExchangeFailure{};
}

namespace {

CString TextOf(HWND control) {
    const int length = ::GetWindowTextLengthW(control);
    // The extra character is for the terminator: "abc" needs a buffer of 4 and is cut back to the
    // 3 characters that were really copied.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return CString(std::move(text));
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    const HWND control = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        ::SetWindowTextW(control, std::to_wstring(value).c_str());
        return;
    }
    const CString text = TextOf(control);
    const auto parsed = bet::ParseUnsignedDecimal(text.view());
    if (!parsed) {
        AfxMessageBox(afx::kNotAnUnsignedNumber);
        // Fail throws, so the assignment below is reached only with a parsed number.
        dx->Fail();
    }
    value = *parsed;
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    const HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        value = TextOf(control);
    } else {
        ::SetWindowTextW(control, value);
    }
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue) {
    // Both bounds are allowed: with 1 and 10, the values 1 and 10 pass while 0 and 11 are refused.
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) {
        return;
    }
    CString message;
    message.Format(afx::kUnsignedOutOfRange, minValue, maxValue);
    AfxMessageBox(message);
    dx->Fail();
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    if (control.m_hWnd == nullptr) {
        control.SubclassWindow(dx->PrepareCtrl(id));
    }
}
