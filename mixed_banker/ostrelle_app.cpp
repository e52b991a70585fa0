// Ostrelle's one application object: the mixed banker-drag calculator.
#include "mixed_banker/mixed_banker_dlg.h"
#include "shell/bet_query_app.h"

CBetQueryApp<CMixedBankerDlg> theApp;
