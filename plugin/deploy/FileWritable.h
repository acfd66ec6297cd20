// Whether an installed file could be rewritten now.
#pragma once

// 1 when the existing file opens for writing without sharing, after one attribute reset if needed.
int IsFileWritable(const char* path);
