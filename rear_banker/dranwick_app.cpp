// Dranwick's one application object: the rear banker-drag calculator.
#include "rear_banker/rear_banker_dlg.h"
#include "shell/bet_query_app.h"

CBetQueryApp<CRearBankerDlg> theApp;
