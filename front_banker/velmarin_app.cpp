// Velmarin's one application object: the front banker-drag calculator.
#include "front_banker/front_banker_dlg.h"
#include "shell/bet_query_app.h"

CBetQueryApp<CFrontBankerDlg> theApp;
