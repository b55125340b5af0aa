// Message boxes and the help viewer.
#pragma once
