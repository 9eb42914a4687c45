#pragma once

class TFormDatabase;

// The whole repair of the business database (the data module's cleanDatabase): only for a
// database the embedded engine opens (else message 94); disconnects, keeps a copy of the file in
// the data folder, then backs up and restores. The stored schema version is left as it is.
// True when the copy was taken and the restored database is in place.
bool cleanDatabaseOf(TFormDatabase& module);
