-- The bill list's area: no tables of its own; its bills, payment lines,
-- history and rights live in the tables of schema.sql (seed billlist.json).
CREATE TABLE IF NOT EXISTS billlist_area (id INTEGER PRIMARY KEY);
-- A user row stored without is_halt is an active user, as the server's
-- column default makes it.
CREATE TRIGGER IF NOT EXISTS user_active_by_default AFTER INSERT ON user
  WHEN NEW.is_halt IS NULL
  BEGIN UPDATE user SET is_halt = 'F' WHERE id = NEW.id; END;
