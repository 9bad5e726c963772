-- The part of a line given away (赠送) as the server records it: the line's
-- table and id and the money given. A line marked given (flag1 position 5)
-- without a row here is given whole.
CREATE TABLE pos_line_given (
  line_table VARCHAR(255),
  line_id INTEGER,
  amount DECIMAL(12,2)
);
