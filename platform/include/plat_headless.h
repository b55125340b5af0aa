// Headless mode for tests: scripted answers and input, the log of what the user would see.
#pragma once
