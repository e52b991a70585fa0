// Resource and control ids of the hover-button tests' own dialog and bitmaps.
#pragma once

#define IDD_HOVER 300

#define IDC_PUSH 1032
#define IDC_OTHER 1033
#define IDC_RADIO_A 1040
#define IDC_RADIO_B 1041
#define IDC_GROUP_PROBE 1042
#define IDC_RADIO_C 1043

// Solid faces of 24 x 16 pixels, one colour each (make_test_bitmaps.py).
#define IDB_NORMAL 400
#define IDB_PRESSED 401
#define IDB_HOVER 402
#define IDB_DISABLED 403
#define IDB_FOCUS 404
// 8 x 8, the left half one colour and the right half another.
#define IDB_HALVES 405
// Masks of 24 x 16 pixels.
#define IDB_MASK_SHAPE 410
#define IDB_MASK_WHITE 411
#define IDB_MASK_CORNERS 412
