// Presence test of the internal-forces selection tool of the environment.
#pragma once

// 1 when EXEC is set and the tool's program file is there, else 0.
int CutSel_Tool_Present(void);
