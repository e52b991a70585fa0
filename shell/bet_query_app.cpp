/*
 * Routes the Help command of the calculator programs to OnHelp.
 */
#include "shell/bet_query_app.h"

BEGIN_MESSAGE_MAP(CBetQueryAppBase, CWinApp)
ON_COMMAND(kHelpCommand, OnHelp)
END_MESSAGE_MAP()
