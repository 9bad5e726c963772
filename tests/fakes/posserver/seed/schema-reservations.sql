-- The reservations' area: no tables of its own; its reservations, deposits
-- and rights live in the tables of schema.sql (seed reservations.json).
-- The server compares a DATETIME with a date text by its value, so a
-- business date stored at midnight equals '2026-12-27': kept here as the
-- date alone, which SQLite compares the same way.
CREATE TABLE IF NOT EXISTS reservations_area (id INTEGER PRIMARY KEY);
CREATE TRIGGER IF NOT EXISTS pos_res_midnight_date AFTER INSERT ON pos_res
WHEN NEW.biz_date LIKE '____-__-__ 00:00:00'
BEGIN
  UPDATE pos_res SET biz_date = SUBSTR(NEW.biz_date, 1, 10) WHERE id = NEW.id;
END;
