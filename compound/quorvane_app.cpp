// Quorvane's one application object: the compound-bet calculator.
#include "compound/compound_bet_dlg.h"
#include "shell/bet_query_app.h"

CBetQueryApp<CCompoundBetDlg> theApp;
