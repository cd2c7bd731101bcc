// The operation table as the platform names it (support/operation_rows.cpp):
// the expected names of the frames' URLs and "CFL_Asynch" lines, and the
// classes each row builds. Row 0, "invalidOperation", stands for every code
// and name without a row; rows 1 to 504 are the operations proper. Every row
// names both its classes (a row of no classes would carry null for both).
#ifndef TESTS_SUPPORT_OPERATION_ROWS_H
#define TESTS_SUPPORT_OPERATION_ROWS_H

#include <stdint.h>

struct OperationRow {
    int index;             // its place in the table
    uint32_t code;         // the operation code
    const char* name;      // the operation name on the wire
    const char* request;   // the class of its requests
    const char* response;  // the class of its responses
};

const int kOperationRowCount = 505;
extern const OperationRow kOperationRows[kOperationRowCount];

// The row of a code or a name among rows 1 to 504, or null.
const OperationRow* operation_row_of_code(uint32_t code);
const OperationRow* operation_row_of_name(const char* name);

// The name of a code: that of its row, "invalidOperation" for a code
// without one.
const char* operation_name(uint32_t code);

#endif
