// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The folder that holds the program's executable, where its pictures and movie are, as an
// absolute path; empty when that folder has no name Qt can use (a name that is not valid UTF-8
// would otherwise become a path into the current folder). The first call, once the application
// exists, finds it and warns once if it cannot; later calls give the same answer.
QString program_folder();
