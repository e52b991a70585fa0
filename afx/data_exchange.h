// Dialog data exchange: CDataExchange and the DDX_/DDV_ items that a DoDataExchange lists in
// order. A refused item shows the library's message, puts the focus on its control and stops
// the exchange there.
#pragma once

#include "afx/string.h"
#include "arith/exchange_messages.h"

#include <windows.h>

class CWnd;

namespace afx {

// The library's own messages, shown through AfxMessageBox; the range message is formatted
// with the two bounds (%u).
using bet::kNotAnUnsignedNumber;
using bet::kUnsignedOutOfRange;

// What Fail throws to stop the exchange; UpdateData catches it and reports FALSE.
struct DataExchangeFailure {};

}  // namespace afx

class CDataExchange {
  public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    // Finds control `id` and makes it the one a later failure points at.
    HWND PrepareCtrl(int id);
    // The same for an edit box, whose text is selected when it is refused.
    HWND PrepareEditCtrl(int id);
    // Puts the focus on the last prepared control and stops the exchange.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

  private:
    HWND m_lastControl = nullptr;
    bool m_lastIsEdit = false;
};

// Unsigned decimal: saving refuses a text that is not an unsigned 32-bit number, and the
// member keeps its old value then.
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, CString& value);
// Right after its DDX_Text: saving refuses a value outside [minValue, maxValue], which the
// member already holds.
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue);
// The first exchange subclasses control `id` into `control`; later ones leave it alone.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
