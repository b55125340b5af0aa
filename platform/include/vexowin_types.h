// Types of the window library: colour and font numbers, message records, key codes, callbacks.
#pragma once
