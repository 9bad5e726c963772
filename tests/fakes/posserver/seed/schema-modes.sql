-- The discount modes of the outlets (code list "pos_desc_mode") with the
-- payable rate each gives a whole bill when a bill takes it.
CREATE TABLE pos_mode_rate (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  code VARCHAR(255),
  rate DECIMAL(12,2)
);
