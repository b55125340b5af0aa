// Environment services: environment variables, current object, processes, files, directory scans,
// frame title and close callback, standard I/O hand-over.
#pragma once
