// Resource and control ids of the class-library tests' own templates.
#pragma once

#define IDD_EXCHANGE 200
#define IDD_MESSAGES 201

#define IDC_FIRST 1000
#define IDC_SECOND 1001
#define IDC_THIRD 1002
#define IDC_LEFT 1010
#define IDC_RIGHT 1011

#define IDC_OTHER 1031
#define IDC_QUERY 1032
#define IDC_OWNERDRAW 1033
#define IDC_PROBE 1040
#define IDC_LABEL 1041

#define IDS_ABOUT 300
#define IDS_ABSENT 399

#define IDB_COLOURS 400
