#pragma once

class TFormDatabase;

// The whole repair of the business database (the data module's cleanDatabase): only for a
// database on this machine (else message 94); disconnects, archives the file through the
// archiveDatabase hook (the backup service's zip in the data folder), then backs up and
// restores. The stored schema version is left as it is. True when the archive was taken
// and the restored database is in place; without an archive nothing is rebuilt.
bool cleanDatabaseOf(TFormDatabase& module);
