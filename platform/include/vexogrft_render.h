// Print library: viewing and printing an output list (rendered to PDF or text).
#pragma once
